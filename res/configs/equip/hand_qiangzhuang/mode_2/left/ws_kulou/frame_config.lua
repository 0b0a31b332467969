local root = {
	plistName = "xianxi/ws_kulou_xianxi_left_2.plist",
	frames = {
		{
			frameName = "ws_kulou_xianxi_left_2_01.png",
			posX = -164.50,
			posY = 10.50,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_xianxi_left_2_02.png",
			posX = -164.50,
			posY = 10.50,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_xianxi_left_2_03.png",
			posX = -164.50,
			posY = 10.50,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_xianxi_left_2_04.png",
			posX = -176.90,
			posY = 5.19,
			scale = 0.90,
			rotation = -8.00
		},
		{
			frameName = "ws_kulou_xianxi_left_2_05.png",
			posX = -189.30,
			posY = -0.12,
			scale = 0.92,
			rotation = -8.00
		},
		{
			frameName = "ws_kulou_xianxi_left_2_06.png",
			posX = -201.70,
			posY = -5.43,
			scale = 0.93,
			rotation = -8.00
		},
		{
			frameName = "ws_kulou_xianxi_left_2_07.png",
			posX = -214.10,
			posY = -10.74,
			scale = 0.95,
			rotation = -8.00
		},
		{
			frameName = "ws_kulou_xianxi_left_2_08.png",
			posX = -164.50,
			posY = 10.50,
			scale = 0.88,
			rotation = 0.00
		}
	}
}
return root