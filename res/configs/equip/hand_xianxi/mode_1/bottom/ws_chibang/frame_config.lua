local root = {
	plistName = "xianxi/ws_chibang_xianxi_bottom_1.plist",
	frames = {
		{
			frameName = "ws_chibang_xianxi_bottom_1_01.png",
			posX = 13.00,
			posY = -68.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_xianxi_bottom_1_02.png",
			posX = 13.00,
			posY = -68.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_xianxi_bottom_1_03.png",
			posX = 13.00,
			posY = -68.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_xianxi_bottom_1_04.png",
			posX = 13.00,
			posY = -68.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_xianxi_bottom_1_05.png",
			posX = 13.00,
			posY = -68.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_xianxi_bottom_1_06.png",
			posX = 13.00,
			posY = -68.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_xianxi_bottom_1_07.png",
			posX = 13.00,
			posY = -68.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_xianxi_bottom_1_08.png",
			posX = 13.00,
			posY = -68.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_xianxi_bottom_1_09.png",
			posX = 54.35,
			posY = -129.98,
			scale = 1.19,
			rotation = -8.00
		}
	}
}
return root