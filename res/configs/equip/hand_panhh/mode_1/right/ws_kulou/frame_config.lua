local root = {
	plistName = "xianxi/ws_kulou_xianxi_right_1.plist",
	frames = {
		{
			frameName = "ws_kulou_xianxi_right_1_01.png",
			posX = 169.50,
			posY = 18.50,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_xianxi_right_1_02.png",
			posX = 169.50,
			posY = 18.50,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_xianxi_right_1_03.png",
			posX = 169.50,
			posY = 18.50,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_xianxi_right_1_04.png",
			posX = 169.50,
			posY = 18.50,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_xianxi_right_1_05.png",
			posX = 169.50,
			posY = 18.50,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_xianxi_right_1_06.png",
			posX = 322.71,
			posY = 64.83,
			scale = 1.02,
			rotation = 0.00
		}
	}
}
return root