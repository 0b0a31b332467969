local root = {
	plistName = "xianxi/ws_kulou_xianxi_bottom_2.plist",
	frames = {
		{
			frameName = "ws_kulou_xianxi_bottom_2_01.png",
			posX = 14.50,
			posY = -69.50,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_xianxi_bottom_2_02.png",
			posX = 14.50,
			posY = -69.50,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_xianxi_bottom_2_03.png",
			posX = 14.50,
			posY = -69.50,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_xianxi_bottom_2_04.png",
			posX = 14.50,
			posY = -69.50,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_xianxi_bottom_2_05.png",
			posX = 24.81,
			posY = -89.97,
			scale = 1.07,
			rotation = -8.00
		},
		{
			frameName = "ws_kulou_xianxi_bottom_2_06.png",
			posX = 35.12,
			posY = -110.44,
			scale = 1.09,
			rotation = -8.00
		},
		{
			frameName = "ws_kulou_xianxi_bottom_2_07.png",
			posX = 45.43,
			posY = -130.91,
			scale = 1.11,
			rotation = -8.00
		},
		{
			frameName = "ws_kulou_xianxi_bottom_2_08.png",
			posX = 14.50,
			posY = -69.50,
			scale = 1.05,
			rotation = 0.00
		}
	}
}
return root