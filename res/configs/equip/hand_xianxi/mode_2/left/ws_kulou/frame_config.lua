local root = {
	plistName = "xianxi/ws_kulou_xianxi_left_2.plist",
	frames = {
		{
			frameName = "ws_kulou_xianxi_left_2_01.png",
			posX = -167.50,
			posY = 15.50,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_xianxi_left_2_02.png",
			posX = -167.50,
			posY = 15.50,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_xianxi_left_2_03.png",
			posX = -167.50,
			posY = 15.50,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_xianxi_left_2_04.png",
			posX = -181.99,
			posY = 9.05,
			scale = 1.07,
			rotation = -8.00
		},
		{
			frameName = "ws_kulou_xianxi_left_2_05.png",
			posX = -196.48,
			posY = 2.60,
			scale = 1.09,
			rotation = -8.00
		},
		{
			frameName = "ws_kulou_xianxi_left_2_06.png",
			posX = -210.97,
			posY = -3.85,
			scale = 1.11,
			rotation = -8.00
		},
		{
			frameName = "ws_kulou_xianxi_left_2_07.png",
			posX = -225.46,
			posY = -10.30,
			scale = 1.13,
			rotation = -8.00
		},
		{
			frameName = "ws_kulou_xianxi_left_2_08.png",
			posX = -167.50,
			posY = 15.50,
			scale = 1.05,
			rotation = 0.00
		}
	}
}
return root