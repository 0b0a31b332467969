local root = {
	plistName = "xianxi/ws_kulou_xianxi_right_2.plist",
	frames = {
		{
			frameName = "ws_kulou_xianxi_right_2_01.png",
			posX = 176.50,
			posY = 15.50,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_xianxi_right_2_02.png",
			posX = 176.50,
			posY = 15.50,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_xianxi_right_2_03.png",
			posX = 176.50,
			posY = 15.50,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_xianxi_right_2_04.png",
			posX = 176.50,
			posY = 15.50,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_xianxi_right_2_05.png",
			posX = 176.50,
			posY = 15.50,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_xianxi_right_2_06.png",
			posX = 202.25,
			posY = 23.61,
			scale = 1.07,
			rotation = -8.00
		},
		{
			frameName = "ws_kulou_xianxi_right_2_07.png",
			posX = 228.00,
			posY = 31.72,
			scale = 1.09,
			rotation = -8.00
		},
		{
			frameName = "ws_kulou_xianxi_right_2_08.png",
			posX = 253.75,
			posY = 39.83,
			scale = 1.11,
			rotation = -8.00
		},
		{
			frameName = "ws_kulou_xianxi_right_2_09.png",
			posX = 279.50,
			posY = 47.94,
			scale = 1.13,
			rotation = -8.00
		},
		{
			frameName = "ws_kulou_xianxi_right_2_10.png",
			posX = 176.50,
			posY = 15.50,
			scale = 1.05,
			rotation = 0.00
		}
	}
}
return root